local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ふたの隙間からのぞいたら、ちゃんと固まっ\nてたぜ、$FIRSTNAMEちゃん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？\u3000よかった……！');","KWA();","EEN('label2');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
