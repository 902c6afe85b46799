local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","FIN('0','0','0');","NAM('オルラヴィン');","MES('……聞こえたかい。カルヴォルンが、また物\n騒なことを。');","KWA();","NAM('セスマイア');","MES('ああ。あいつは本気で言いかねないからな。');","KWA();","NAM('オルラヴィン');","MES('止めに入ろうか。');","KWA();","NAM('セスマイア');","MES('いや、もう少し様子を見よう。$FIRSTNAMEなら\n黙っちゃいないさ。');","KWA();","EEN('label11');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
