local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('別館の編集部を出て、自分の部署がある本館\nへと戻る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんなら、何か知ってるかもしれないの\nに……)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
