local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(次の手だ。目覚ましってやつを鳴らしてや\nる)');","KWA();","NAM('$OWNER');","NAR('枕元の目覚ましを手に取る。$FIRSTNAMEちゃん\nに教わったから、使い方は知ってる。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、鳴らすぞ。いいんだな？');","KWA();","EEN('label14');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
