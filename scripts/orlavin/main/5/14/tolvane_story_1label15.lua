local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_d_cutin_03ca_f1.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('お疲れさま。迎えに来たよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どうして車に……！');","KWA();","NAM('オルラヴィン');","MES('乗って。少し、ドライブしよう。');","KWA();","NAM('オルラヴィン');","MES('大丈夫。免許なら、撮影のために取ったよ。');","KWA();","EEN('label16');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
