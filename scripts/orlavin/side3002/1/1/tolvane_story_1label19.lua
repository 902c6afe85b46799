local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('遠慮はいらないよ？\u3000$FIRSTNAMEのためなら、\n何度でも。');","KWA();","NAM('$OWNER');","NAR('顔を近づけると、$FIRSTNAMEは枕で僕の顔を押\nし返した。');","KWA();","EEN('label20');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
