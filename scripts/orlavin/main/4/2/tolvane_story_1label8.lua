local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('灯りを消すと、暗がりの中にあの人の顔が、\nぼんやりと浮かんだ。');","KWA();","NAM('オルラヴィン');","MES('怖かったのはね、君を失うかもしれないって\n思ったからだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私だって、怖かったです。');","KWA();","EEN('label9');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
