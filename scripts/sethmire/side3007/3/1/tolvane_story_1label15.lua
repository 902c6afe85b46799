local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待てよ、$FIRSTNAMEちゃん。この人混みじゃ、\n君まで迷子になっちまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('セスマイア');","MES('あいつらなら大丈夫だ。子どもじゃねえんだ\nから、そのうち戻ってくる。');","KWA();","NAM('$OWNER');","NAR('立ち上がりかけた私の手首を、セスマイアさ\nんの手がそっと引き止めていた。');","KWA();","EEN('NULL');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
