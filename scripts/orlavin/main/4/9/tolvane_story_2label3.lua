local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(おやすみなさい、オルラヴィンさん)');","KWA();","NAM('$OWNER');","NAR('その香りに包まれるようにして、私はいつの\n間にか眠りに落ちていた。');","KWA();","EEN('NULL');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
