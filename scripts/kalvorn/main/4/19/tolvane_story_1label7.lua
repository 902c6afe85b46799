local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('着いたね。さあ、行こうか。');","KWA();","NAM('榊');","MES('俺は別館のほうだから、会社の前までだね。\n編集長との話が終わったら、連絡して。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ありがとうございます、榊さん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃあ、行ってきます。');","KWA();","EEN('label8');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
