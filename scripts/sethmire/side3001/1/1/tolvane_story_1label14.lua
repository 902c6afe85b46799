local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(正直に言うしかねえか。……いや、待てよ)');","KWA();","NAM('$OWNER');","NAR('とっさに一歩下がって、俺はたった今来たよ\nうな顔をした。');","KWA();","NAM('$OWNER');","NAR('寝ぼけた顔を見てたら、ちょっとからかいた\nくなっちまったんだ。');","KWA();","EEN('label15');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
