local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君も見てくれるかな。この名前、君なら知っ\nているかもしれない。');","KWA();","NAM('$OWNER');","NAR('テーブルの上を滑ってきた名刺を、私はそっ\nと手に取った。');","KWA();","EEN('NULL');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
