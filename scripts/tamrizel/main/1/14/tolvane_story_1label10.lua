local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私がその気になれば、あなたなどひとたまり\nもないのですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……脅しているつもり、なのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、声がどこか優しい気がする)');","KWA();","EEN('label11');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
