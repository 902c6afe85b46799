local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02a_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('夜中にいきなり押しかけて、悪かったな。');","KWA();","NAM('セスマイア');","MES('驚かせたお詫びに、困ったことがあったら何\nでも俺を頼ってくれよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(押しかけたっていうか、落ちてきたってい\nうか……)');","KWA();","EEN('label15');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
