local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ。この先どうするか、四人で決めなきゃ\nならないからな。');","KWA();","NAM('セスマイア');","MES('だからさ、早く家に帰ろうぜ。案内頼むよ、\n$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。もうすぐそこですから。');","KWA();","EEN('label7');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
