local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その瞬間、後ろからぐいと体を引き寄せられ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ……！？)');","KWA();","NAM('$OWNER');","NAR('背中に、よく知っている温もりが触れる。');","KWA();","EEN('label7');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
