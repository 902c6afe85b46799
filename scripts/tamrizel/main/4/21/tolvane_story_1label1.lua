local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('新しい企画、私にやらせてください！');","KWA();","NAM('$OWNER');","NAR('気づけば、私は椅子から立ち上がっていた。\n編集部じゅうの視線が、いっせいに集まる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城のことなら、資料も集めてあります。必\nず、いい特集にしてみせます。');","KWA();","EEN('label2');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
