local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_d_boy_lg_r.png","chara/qk_d_woman_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('母親');","MES('ほら、走らないの。転んでも知らないわよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(近所の親子かな。男の子が、何か大事そう\nに持ってる)');","KWA();","NAM('男の子');","MES('ママ、みててね！\u3000おおきいの、だすよ！\u3000\nいくよ。');","KWA();","NAM('母親');","MES('はいはい。人のほうに吹いちゃだめよ。');","KWA();","NAM('男の子');","MES('ふーっ！');","KWA();","NAM('$OWNER');","NAR('男の子がストローを吹くと、七色に光るしゃ\nぼん玉が、ふわりと宙に舞い上がった。');","KWA();","EEN('label5');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
