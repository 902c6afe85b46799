local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('四百年前。城下の外れの、開けた野。');","KWA();","NAM('$OWNER');","NAR('一人の若い侍が、小さな木の箱を抱えて、若\n木の根元にしゃがみ込んでいた。');","KWA();","NAM('$OWNER');","NAR('箱は、油の染みた布に幾重にもくるまれて、\n中には一通の文が納められている。');","KWA();","EEN('label14');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
