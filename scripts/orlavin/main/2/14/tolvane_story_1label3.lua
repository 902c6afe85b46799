local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('だから、あの人に叱られると、今でもどこか\n嬉しいんだ。');","KWA();","NAM('オルラヴィン');","MES('ああ、また会えたんだなって思えるから。');","KWA();","NAM('$OWNER');","NAR('そう言って微笑む横顔は、どこか遠くを見て\nいるようだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……オルラヴィンさん。');","KWA();","EEN('label4');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
