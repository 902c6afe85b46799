local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('宴が一段落した頃、私はオルラヴィンさんに\n誘われて、みんなの輪を抜け出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(笑い声が、少しずつ遠くなっていく)');","KWA();","EEN('label2');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
