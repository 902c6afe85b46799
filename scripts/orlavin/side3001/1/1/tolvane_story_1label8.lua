local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('($FIRSTNAMEは今ごろ、二階でぐっすり眠って\nいるんだろうね)');","KWA();","NAM('$OWNER');","NAR('目を閉じても、夢の中の$FIRSTNAMEの笑顔ばか\nりが浮かんで、もう眠れそうになかった。');","KWA();","NAM('オルラヴィン');","MES('(声が聞きたい。顔が見たい。……子どもみ\nたいだな、僕は)');","KWA();","EEN('label9');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
