local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、帰ったら、さっそく開けっ\nこだぜ。');","KWA();","NAM('？？？');","MES('開けっこって、何のことだい？');","KWA();","NAM('？？？');","MES('楽しそうな話だね。僕もまぜてほしいな。');","KWA();","EEN('label4');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
