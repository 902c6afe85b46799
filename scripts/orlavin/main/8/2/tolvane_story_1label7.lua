local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集長。私、もう気にしていません。');","KWA();","NAM('ゼンブロート');","MES('……そう。あなた、少し変わったわね。次の\n企画も、期待しているわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ありがとうございます！');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
