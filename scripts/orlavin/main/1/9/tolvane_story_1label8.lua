local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('心得たよ。君の言いつけなら、何だって守っ\nてみせる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、本当にお願いしますね……。');","KWA();","EEN('label9');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
