local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg","chara/qk_02e_sup.png","chara/qk_02_f19_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('……ん？\u3000なんだ、この温けえの……。');","KWA();","NAM('セスマイア');","MES('って、$FIRSTNAMEちゃん！？\u3000なんで俺の布団\nにいるんだよ……！');","KWA();","NAM('セスマイア');","MES('おい、起きろって。……だめだ、ぐっすり寝\nてやがる。');","KWA();","EEN('label7');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
