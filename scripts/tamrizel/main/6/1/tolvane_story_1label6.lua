local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('なぜ、あなたが謝るのです。');","KWA();","NAM('タムリゼル');","MES('……いえ。責めるつもりで、問うたのではあ\nりません。');","KWA();","NAM('タムリゼル');","MES('ただ、知りたかったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('黙っていて、本当にごめんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お茶会の朝、タムリゼルさんの姿が、お城の\n装束に見えたんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、どうしても言い出せなくて……。');","KWA();","EEN('label7');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
