local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(……本当に目を開けぬつもりか？)');","KWA();","NAM('$OWNER');","NAR('二つ、と数えて、息が触れるほどのところま\nで顔を寄せる。');","KWA();","NAM('$OWNER');","NAR('その時、$FIRSTNAMEの目がぱちりと開いた。');","KWA();","EEN('label28');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
