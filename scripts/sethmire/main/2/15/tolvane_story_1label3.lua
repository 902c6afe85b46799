local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('どうだ、似合うだろ？\u3000草紙で見た町の男を\n真似てみたんだ。');","KWA();","NAM('セスマイア');","MES('これなら、じろじろ見られないだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('似合ってます。でも、そのお洋服……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まさか、盗んできたんじゃ……。');","KWA();","EEN('label4');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
