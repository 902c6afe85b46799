local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いやあ、花はきれいだし、飯はうまいし、酒\nもうめえ！\u3000最高の日だな！');","KWA();","NAM('$OWNER');","NAR('宴が始まって一時間ほど。セスマイアさんの\n頬は、すっかり桜色に染まっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、顔が真っ赤ですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと飲みすぎじゃないですか？');","KWA();","EEN('label2');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
