local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……そう。辞令は変わらないわ。でも、今の\n言葉は覚えておいてあげる。');","KWA();","NAM('$OWNER');","NAR('編集長はそう言うと、また赤ペンを手に取っ\nた。');","KWA();","EEN('label3');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
