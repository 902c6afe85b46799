local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……カルヴォルンさん、何を見てるん\nだろう)');","KWA();","NAM('$OWNER');","NAR('気づけばカルヴォルンさんは騒ぎの輪を少し\n離れて、一人、頭上の枝を見上げていた。');","KWA();","NAM('$OWNER');","NAR('その手には、いつの間にか、あの古びた扇が\n開かれている。');","KWA();","EEN('NULL');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
