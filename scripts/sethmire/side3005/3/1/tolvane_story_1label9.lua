local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じゃあ、開けるぞ。');","KWA();","NAM('セスマイア');","MES('せーの、で開けるからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃんと固まってますように)');","KWA();","NAM('$OWNER');","NAR('二人で並んで、冷蔵庫の取っ手にそっと手を\nかけた。');","KWA();","NAM('セスマイア');","MES('せーのっ！');","KWA();","EEN('NULL');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
