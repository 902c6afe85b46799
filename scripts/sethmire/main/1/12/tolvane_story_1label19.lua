local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだ、照れてるのか？\u3000戦場じゃ、仲間の\n髷を結い直してやったこともあるんだぜ。');","KWA();","NAM('セスマイア');","MES('こう見えて、手先は器用なんだ。悪いように\nはしないって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう。じゃあ、少しだけですからね。');","KWA();","EEN('label20');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
