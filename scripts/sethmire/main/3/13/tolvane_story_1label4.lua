local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('気をつけてほしいんだ、$LASTNAMEさん。あい\nつの笑顔だけを信じちゃいけない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんの、笑顔……？');","KWA();","NAM('榊');","MES('あいつには、君の知らない顔がある。戦場の\nあいつを、君は見たことがないだろう。');","KWA();","EEN('label5');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
