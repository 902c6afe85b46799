local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(とにかく、この手を離してもらわないと！)');","KWA();","NAM('$OWNER');","NAR('抗議しようと口を開いたけれど、出てきたの\nは間の抜けた声だった。');","KWA();","NAM('タムリゼル');","MES('何をおっしゃっているのか、さっぱりわかり\nませんね。');","KWA();","NAM('タムリゼル');","MES('言いたいことは、はっきりと言いなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('らから、手を離ひてくらはい……！');","KWA();","EEN('label9');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
