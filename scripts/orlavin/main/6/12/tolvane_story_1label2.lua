local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……わかった。ありがとう、タムリゼル。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人は、本当に帰ってしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私は、どうしたいんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もし、一緒に行けるのなら……)');","KWA();","IFA('1','1','1');","IFN('私も、一緒に行きたい','ここで生きていく','どうしたいのか、わからない');","IFT('label3','label4','label5');","IFS();","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
