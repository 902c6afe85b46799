local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ、ましゅまろってやつだ。試食で食った\nら、雲みてえにやわらかくてさ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんにも、食わせてやりたくなっ\nたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。嬉しい……。');","KWA();","EEN('label3');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
