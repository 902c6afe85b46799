local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ふふ。ばっちり聞こえちゃったね。');","KWA();","NAM('オルラヴィン');","MES('でも、僕のお腹もそろそろ限界かな。');","KWA();","NAM('セスマイア');","MES('俺なんか、さっきから鳴りっぱなしだぜ！');","KWA();","NAM('セスマイア');","MES('なあ、早く食おうぜ！');","KWA();","EEN('label14');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
