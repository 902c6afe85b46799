local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長と俺は同期でね。昔は、よく二人で企\n画を練ったものさ。');","KWA();","NAM('榊');","MES('ところが、君の教育係になってから、俺は君\nの相談ばかり受けるようになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私のせい、ですか……？');","KWA();","NAM('榊');","MES('君のせいじゃない。あの人は昔から、負けず\n嫌いで、寂しがりなんだ。');","KWA();","NAM('榊');","MES('要するに、面白くないんだよ。俺が君ばかり\n構っているのがね。');","KWA();","EEN('label6');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
