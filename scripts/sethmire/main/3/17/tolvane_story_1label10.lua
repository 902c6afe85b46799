local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('黙って耐えてりゃそのうち収まる、なんて考\nえてるなら大間違いだぜ。');","KWA();","NAM('セスマイア');","MES('ああいう手合いは、こっちが動かなきゃ、い\nつまでも続けるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、そうかもしれませんけど……。');","KWA();","IFA('1','1','1');","IFN('暴力はいけません','これは私の問題です','セスマイアさんが危ないです');","IFT('label11','label13','label15');","IFS();","EEN('NULL');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
