local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('カルヴォルンとセスマイアの分は、先に包ん\nで持たせたよ。');","KWA();","NAM('タムリゼル');","MES('あの二人は、朝早くからどこへ出かけたので\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、こんなに朝早くから、お出かけなんで\nすか？');","KWA();","EEN('label5');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
