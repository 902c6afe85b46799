local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_d_jinterbo_lg_l.png","chara/qk_d_woman5_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('通行人');","MES('今の見た？\u3000かっこよすぎない？');","KWA();","NAM('通行人');","MES('隣の子、彼女かなあ。いいなあ……。');","KWA();","NAM('通行人');","MES('あんな人に守ってもらえるなんて、うらやま\nしい！');","KWA();","EEN('label9');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
