local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ああ、$FIRSTNAME。少々、手違いがあってね。\nごめんよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('少々……？');","KWA();","NAM('$OWNER');","NAR('台所は、まるで嵐が通り過ぎたあとのような\n有様だった。');","KWA();","EEN('label2');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
