local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f9c_sup.png"],"sounds":["sound/qk_04_04_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('朝に米を炊き、あなたを見送り、夜に帰りを\n待つ。そんな日々が、愛おしくなりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……ただいまを言うのが、好きです。');","KWA();","STO('0');","EEN('label18');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
