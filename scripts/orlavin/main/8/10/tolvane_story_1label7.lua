local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……！');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはひらりと馬にまたがり、\n私を前へ引き上げた。');","KWA();","NAM('$OWNER');","NAR('背中から回された腕が、私を抱え込むように\nして手綱を取る。');","KWA();","EEN('label8');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
