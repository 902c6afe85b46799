local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('$LASTNAME殿、おかえりなさいませ。……なん\nてな。あいつの真似だよ。');","KWA();","NAM('$OWNER');","NAR('玄関で出迎えてくれたのは、タムリゼルさん\nではなく、セスマイアさんだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。似てませんよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは？');","KWA();","EEN('label3');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
