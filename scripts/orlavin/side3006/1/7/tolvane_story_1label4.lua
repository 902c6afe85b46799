local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君が観たがっていた映画、これで合っている\nかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！\u3000前から観たかったんです。でも、ど\nうして……。');","KWA();","EEN('label5');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
