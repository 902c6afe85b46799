local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。あと三日で、企画を通さないとい\nけないんです。');","KWA();","NAM('榊');","MES('そうか……。俺のせいだよな。あの時、余計\nなことをしたから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います。榊さんは、私のためにしてくれた\nだけです。');","KWA();","EEN('label4');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
