local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。この髪飾り、直した\nら、また受け取ってくれるか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もちろんです。折れた花びらも、大事に取っ\nておきますね。');","KWA();","EEN('label7');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
