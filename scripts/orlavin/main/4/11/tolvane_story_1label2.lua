local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……で、最近どう。編集長のこと、噂で聞い\nたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('噂になってるんですね……。');","KWA();","NAM('榊');","MES('担当を全部外されて、企画が通らなきゃ異動\nだって。本当なの？');","KWA();","EEN('label3');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
