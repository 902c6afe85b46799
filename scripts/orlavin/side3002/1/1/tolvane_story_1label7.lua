local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その五分が、一時間になりそうな声だね。ほ\nら、お日さまはもう高いよ。');","KWA();","NAM('$OWNER');","NAR('カーテンを開けると、$FIRSTNAMEは光から逃げ\nるように布団へ潜り込んだ。');","KWA();","EEN('label8');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
