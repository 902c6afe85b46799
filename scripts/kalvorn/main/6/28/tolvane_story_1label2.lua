local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('なりません。カルヴォルンが何のためにあな\nたを置いて発ったか、お考えなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかってます。あの人の気持ちは、ちゃんと\nわかってます。');","KWA();","NAM('タムリゼル');","MES('ならば――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それでも、最後にもう一度だけ、あの人に会\nいたいんです。');","KWA();","EEN('label3');"] ]]
function story_1100060028()
	setupResource(a)
	startScript(b)
end
story_1100060028()
