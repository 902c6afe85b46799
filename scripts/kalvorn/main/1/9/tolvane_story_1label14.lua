local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ようやく勝ち取った玄関番の役目に、ほっと\n胸を撫でおろした。');","KWA();","NAM('$OWNER');","NAR('……でも、その安堵が長く続かないことを、\n私はまだ知らなかった。');","KWA();","EEN('NULL');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
