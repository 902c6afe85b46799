local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ちぇっ……数える気なんか、最初からなかっ\nたくせに。');","KWA();","NAM('$OWNER');","NAR('口をとがらせたまま、セスマイアさんはすっ\nかりしょげてしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫ですか？\u3000あとで冷やしましょうね。');","KWA();","EEN('label18');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
