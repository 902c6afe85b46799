local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_lg_l.png","chara/qk_04_f4c_lg_l.png","chara/qk_d_top_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('社長');","MES('……参ったな。会長に叱られている気分だ。');","KWA();","NAM('$OWNER');","NAR('社長は苦笑いを浮かべて、便箋を大事そうに\n封筒へ戻した。');","KWA();","NAM('$OWNER');","NAR('それから私のほうを向いて、小さくうなずい\nた。');","KWA();","NAM('社長');","MES('編集長とは、私から話してみよう。約束はで\nきんがね。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
